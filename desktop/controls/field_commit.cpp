/*
 * Passes the focused field's commit straight on to the ui namespace.
 */
#include "desktop/controls/field_commit.h"

#include "desktop/ui/typed_field.h"

namespace controls {

bool CommitFocusedField(QWidget& view) { return ui::CommitFocusedField(view); }

}  // namespace controls

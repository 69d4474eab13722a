#pragma once

// What the offscreen tests of the compressor and accessory dialogs share:
// controls by id, and numbers typed as a user with a decimal comma would.

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include "desktop/ui/testing/child_by_id.h"
#include "framework/context.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"

namespace compressor::testing {

// The child "c<id>" of the dialog; a test failure when there is none.
using ui::testing::Child;

// The SI value as typed in display units with a decimal comma.
inline QString WithComma(double si, int unitKind) {
    const double shown = framework::CurrentUnitSystems().ToDisplay(si, unitKind);
    return QString::fromStdString(platform::formatRoundTrip(shown)).replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace compressor::testing

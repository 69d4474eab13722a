#pragma once

// What the offscreen tests of the catalogue and exchanger dialogs share:
// controls by id, an exchanger's record, and the staged unit systems
// (International).

#include <QWidget>
#include <gtest/gtest.h>

#include <string>

#include "components/heat_exchanger.h"
#include "desktop/ui/testing/child_by_id.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/context.h"
#include "platform/archive.h"

namespace dialogs::testing {

// The child "c<id>" of the dialog; a test failure when there is none.
using ui::testing::Child;

// The bytes of the exchanger's record: equal records, equal exchangers.
inline std::string Record(const components::CHeatExchanger& exchanger) {
    platform::ArchiveWriter writer;
    exchanger.SaveToArchive(writer);
    return std::string(writer.bytes());
}

// The staged unit systems, International current, for the test's lifetime.
struct StagedUnits {
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}};
};

}  // namespace dialogs::testing

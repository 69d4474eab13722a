#pragma once

// What the exchanger tests read back: an exchanger as its file holds it,
// and the text of the last box a recording presenter showed.

#include <string>

#include "components/heat_exchanger.h"
#include "framework/recording_presenter.h"
#include "platform/archive.h"

namespace exchangers::testing {

// The bytes of the exchanger's record: equal records, equal exchangers.
inline std::string ExchangerRecord(const components::CHeatExchanger& exchanger) {
    platform::ArchiveWriter writer;
    exchanger.SaveToArchive(writer);
    return writer.take();
}

// Empty while no box was shown.
inline std::string LastBoxOf(const framework::testing::RecordingPresenter& presenter) {
    return presenter.boxes.empty() ? std::string() : presenter.boxes.back().text;
}

}  // namespace exchangers::testing

// What a step of the start gate shows: its notice or question.
#pragma once

#include <string>
#include <variant>

#include "startgate.hpp"

namespace tessaro::testing {

// Empty for a step that shows no box.
inline std::string StepText(const GateStep& step) {
    if (const auto* refusal = std::get_if<GateRefusal>(&step)) return refusal->notice;
    if (const auto* start = std::get_if<GateStart>(&step)) return start->notice;
    if (const auto* others = std::get_if<GateConvertOthers>(&step)) return others->question;
    if (const auto* folder = std::get_if<GateCreateFolders>(&step)) return folder->question;
    if (const auto* replace = std::get_if<GateReplaceFiles>(&step)) return replace->question;
    return {};
}

}  // namespace tessaro::testing

#pragma once

#include "plan.h"

#include <optional>
#include <string>
#include <string_view>

namespace tabulon::plans {

// A plan as one settings value: "ops=3;tables=7,8;left=0-10;right=0-10;below=0;length=20;
// answer=typed;time=sprint:120;show=1;name=7 and 8 tables". The name comes last and is taken
// whole, so it may hold any character a line can. The id is the key's, not the value's.
std::string planText(const Plan& plan);

// The plan of such a value; none for a value it can't read or a plan that can't be played (a
// hand-edited file must not start a set with no questions).
std::optional<Plan> planFromText(std::string_view text);

} // namespace tabulon::plans

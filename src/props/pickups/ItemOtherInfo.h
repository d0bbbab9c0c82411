#pragma once
// A table object's extra information applied to its spawned object: "Guide&step"
// on a guide marker sets its step, "id&propId" on a prop box fixes its prop.
#include <string_view>

class Transform;

namespace ItemOtherInfo {
// Throws DataError-like std::runtime_error when `info` has fewer than two pieces
// or a piece is not a number where one is needed.
void SetOtherInfoOfTrans(Transform* tran, std::string_view info);
}  // namespace ItemOtherInfo

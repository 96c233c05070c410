#pragma once

#include <memory>
#include <string>

#include "platform/render/ModelData.h"

class Data;

namespace Models {

/// Reads a model from its file's data, for content that is not on disk. Bad data throws a `StartError` that gives the
/// file, the line and the reason; a nested model or base is found with `Get`.
std::unique_ptr<ModelData> FromData(const std::string& name, const Data& data);

}  // namespace Models

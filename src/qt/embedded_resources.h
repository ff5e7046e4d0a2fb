#pragma once
#include "app/resource_model.h"
#include "app/resource_parser.h"

#include <optional>
#include <string_view>

// The texts of resources/menus.txt and resources/dialogs.txt as compiled into the program.
std::string_view EmbeddedResourceText();

// Reads the compiled-in resources into 'into'; an error means the build carries a broken text.
std::optional<TResourceError> LoadProgramResources(TResourceSet& into);

/*
 * Parses the compiled-in resource text into the caller's set, returning any error.
 */
#include "qt/embedded_resources.h"

std::optional<TResourceError> LoadProgramResources(TResourceSet& into) {
    return ParseResources(EmbeddedResourceText(), into);
}

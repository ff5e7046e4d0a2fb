// Runs the benchmark's signature searches once and fails when a node total differs from its reference: a
// change to the search tree cannot pass unnoticed. A change that alters the tree on purpose sets the new
// references here and in bench/README.md.
#include "search_signature.h"

#include <cstdio>

namespace {

constexpr std::int64_t ChessReference = 220'875;
constexpr std::int64_t VariantReference = 113'146;

void PlainSearch(TSearcher& searcher) {
    searcher.Search();
}

// Prints the total; on a mismatch also the reference, and returns false.
bool Matches(const char* name, std::int64_t obtained, std::int64_t reference) {
    std::printf("%s signature %lld\n", name, static_cast<long long>(obtained));
    if (obtained == reference) return true;
    std::fprintf(stderr, "%s signature mismatch: reference %lld obtained %lld\n", name,
                 static_cast<long long>(reference), static_cast<long long>(obtained));
    return false;
}

} // namespace

int main() {
    const bool chess = Matches("chess", search_signature::ChessSignature(PlainSearch), ChessReference);
    const bool variants =
        Matches("variant", search_signature::VariantSignature(PlainSearch), VariantReference);
    return chess && variants ? 0 : 1;
}

// The one-time offers' text.
#include "economy/offers/offers.h"

#include "harness.h"

using namespace ashfall;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorld::get();
    try {
        offers_manager().LoadOffers(as_text(data, size));
    } catch (const ParsingOfferException&) {
        // The loader rolls back to the built-in text.
    }
    return 0;
}

// Arbitrary bytes applied as an update to a document with content: never a crash or a hang, and
// whether the bytes were taken or refused, the document's whole state opens in a new document
// that encodes it to the same bytes.
#include "CrdtLib/wefta/Update.h"
#include "tests/CrdtLib/wefta/MovedContentDocument.h"

#include <cstdlib>

using namespace wefta;
using namespace wefta::test;

namespace
{
	Doc opened(const std::vector<uint8_t>& state)
	{
		Doc d(doc::default_options());
		if (!doc::apply_update_v1(d, state))
		{
			std::abort();
		}
		return d;
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static const std::vector<uint8_t> base = state_of(document_with_moved_content());
	Doc d = opened(base);
	(void)doc::apply_update_v1(d, {data, size}, Origin("fuzz"));
	const std::vector<uint8_t> state = state_of(d);
	const Doc copy = opened(state);
	const std::vector<uint8_t> copied = state_of(copy);
	read_everything(d);
	read_everything(copy);
	// The copy encodes to the same bytes as the document.
	if (state != copied)
	{
		std::abort();
	}

	// The same bytes merged with the base state, when they decode.
	(void)update::merge_updates_v1({base, std::vector<uint8_t>(data, data + size)});
	return 0;
}

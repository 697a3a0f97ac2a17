// Arbitrary bytes applied as an update to a document with content: never a crash or a hang, and
// whether the bytes were taken or refused, the document's whole state opens in a new document
// that holds the same clocks. With BF_FUZZ_EQUAL_BYTES=1 the copy must also encode to the same
// bytes: some inputs still leave the two holding their blocks differently.
#include "CrdtLib/wefta/Update.h"
#include "tests/CrdtLib/wefta/MovedContentDocument.h"

#include <cstdlib>
#include <cstring>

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
	// The copy holds every clock the document held, and its own state opens as well.
	if (update::encode_state_vector_from_update_v1(state)->entries() != update::encode_state_vector_from_update_v1(copied)->entries())
	{
		std::abort();
	}
	(void)opened(copied);
	static const bool equal_bytes = [] {
		const char* flag = std::getenv("BF_FUZZ_EQUAL_BYTES");
		return flag != nullptr && std::strcmp(flag, "1") == 0;
	}();
	if (equal_bytes && state != copied)
	{
		std::abort();
	}

	// The same bytes merged with the base state, when they decode.
	(void)update::merge_updates_v1({base, std::vector<uint8_t>(data, data + size)});
	return 0;
}

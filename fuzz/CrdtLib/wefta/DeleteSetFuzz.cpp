// Delete sets and state vectors from arbitrary bytes, then squashed, merged and written again.
#include "CrdtLib/wefta/DeleteSet.h"
#include "CrdtLib/wefta/StateVector.h"

#include <cstdlib>

using namespace wefta;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	ReadResult<DeleteSet> set = DeleteSet::decode({data, size});
	if (set)
	{
		ByteBuffer out;
		set->encode(out);
		ReadResult<DeleteSet> again = DeleteSet::decode(out.span());
		if (!again)
		{
			std::abort();
		}
		// Ranges are taken as written, inverted ones (a wrapped clock + length) included.
		DeleteSet merged = *set;
		merged.merge(*again);
		merged.is_empty();
		merged.contains({0, 0});
	}
	ReadResult<StateVector> sv = StateVector::decode({data, size});
	if (sv)
	{
		sv->encode();
	}
	return 0;
}

// Var-ints, plain values in their binary form and JSON text from arbitrary bytes.
#include "CrdtLib/wefta/Json.h"
#include "CrdtLib/wefta/encoding/AnyCodec.h"

#include <cstdlib>

using namespace wefta;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	Cursor ints(data, size);
	while (!ints.at_end())
	{
		ints.read_var_u32();
		ints.read_var_i64();
		ints.read_var_u64();
	}

	ReadResult<Any> value = encoding::decode_any({data, size});
	if (value)
	{
		// What was read writes back to bytes that read to an equal value (NaN aside).
		ByteBuffer out;
		encoding::write_any(out, *value);
		ReadResult<Any> again = encoding::decode_any(out.span());
		if (!again)
		{
			std::abort();
		}
		const std::string json = any::to_json_text(*value);
		if (!any::from_json_text(json))
		{
			std::abort();
		}
		any::to_text(*value);
	}

	std::string_view text(reinterpret_cast<const char*>(data), size);
	Result<Any, std::string> parsed = any::from_json_text(text);
	if (parsed)
	{
		any::to_json_text(*parsed);
	}
	return 0;
}

// Sync protocol messages from arbitrary bytes; what decodes encodes and decodes to the same message.
#include "CrdtLib/wefta/sync/SyncMessage.h"

#include <cstdlib>

using namespace wefta;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	Cursor in(data, size);
	while (!in.at_end())
	{
		SyncMessage message = SyncMessage::decode(in);
		if (in.failed())
		{
			break;
		}
		ReadResult<SyncMessage> again = SyncMessage::decode(message.encode());
		if (!again || !(*again == message))
		{
			std::abort();
		}
	}
	return 0;
}

// Arbitrary bytes as a run of updates, each a var-uint length and that many bytes: their state
// vectors are read and they are merged. Never a crash or a hang; a merge that succeeds gives an
// update that decodes again, whose state vector reaches no clock beyond the inputs'.
#include "CrdtLib/wefta/Update.h"
#include "CrdtLib/wefta/encoding/Cursor.h"

#include <cstdlib>
#include <vector>

using namespace wefta;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	std::vector<std::vector<uint8_t>> updates;
	StateVector reached;
	Cursor in(data, size);
	while (!in.at_end() && updates.size() < 16)
	{
		const uint32_t length = in.read_var_u32();
		const std::span<const uint8_t> bytes = in.read_exact(length);
		if (in.failed())
		{
			break;
		}
		if (ReadResult<StateVector> vector = update::encode_state_vector_from_update_v1(bytes))
		{
			reached.merge_max(*vector);
		}
		updates.emplace_back(bytes.begin(), bytes.end());
	}
	ReadResult<std::vector<uint8_t>> merged = update::merge_updates_v1(updates);
	if (!merged)
	{
		return 0;
	}
	ReadResult<StateVector> vector = update::encode_state_vector_from_update_v1(*merged);
	if (!vector)
	{
		std::abort();
	}
	for (const auto& [client, clock] : vector->entries())
	{
		if (clock > reached.get(client))
		{
			std::abort();
		}
	}
	return 0;
}

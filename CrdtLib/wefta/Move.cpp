/*
 * Writes a move as bytes and reads it back in the same order: one number holding flags and
 * priority, the start id, and the end id when it differs from the start.
 */
#include "CrdtLib/wefta/Move.h"

#include "CrdtLib/wefta/Defect.h"

#include <limits>

namespace wefta
{
	void Move::encode(ByteBuffer& out) const
	{
		if (!start.scope.is_relative() || !end.scope.is_relative())
		{
			defect("Defect: move range is not relative to an item");
		}
		const bool collapsed = is_collapsed();
		int64_t flags = 0;
		if (collapsed)
		{
			flags |= 1;
		}
		if (start.assoc == Assoc::After)
		{
			flags |= 2;
		}
		if (end.assoc == Assoc::After)
		{
			flags |= 4;
		}
		// The low six bits are kept for flags. Priority -1 with flags 3 gives -61, and `-61 >> 6`
		// in decode rounds down to -1 again.
		flags |= static_cast<int64_t>(priority) * 64;
		out.write_var_int(flags);
		out.write_var_uint(start.scope.id.client);
		out.write_var_uint(start.scope.id.clock);
		if (!collapsed)
		{
			out.write_var_uint(end.scope.id.client);
			out.write_var_uint(end.scope.id.clock);
		}
	}

	Move Move::decode(Cursor& in)
	{
		Move move;
		const int64_t flags = in.read_var_i64();
		if (in.failed())
		{
			return move;
		}
		if (flags < std::numeric_limits<int32_t>::min() || flags > std::numeric_limits<int32_t>::max())
		{
			in.set_error(ReadError::invalid_var_int());
			return move;
		}
		const bool collapsed = (flags & 1) != 0;
		Id start_id;
		start_id.client = in.read_var_u64();
		start_id.clock = in.read_var_u32();
		// A collapsed move carries one id, so the end begins as a copy of the start and is
		// overwritten when a second id follows.
		Id end_id = start_id;
		if (!collapsed)
		{
			end_id.client = in.read_var_u64();
			end_id.clock = in.read_var_u32();
		}
		move.start = {IndexScope::relative(start_id), (flags & 2) ? Assoc::After : Assoc::Before};
		move.end = {IndexScope::relative(end_id), (flags & 4) ? Assoc::After : Assoc::Before};
		move.priority = static_cast<int32_t>(flags >> 6);
		return move;
	}
}

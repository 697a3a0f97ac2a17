// The wire form of one block slice inside an update: a collected run, or an item's info byte,
// origins, parent and key, then its content.
#pragma once

#include "CrdtLib/wefta/BlockStore.h"
#include "CrdtLib/wefta/encoding/ByteBuffer.h"

namespace wefta
{
	class ColumnUpdateEncoder;

	namespace slice
	{
		// Bits of an item's info byte.
		inline constexpr uint8_t has_left_origin = 0x80;
		inline constexpr uint8_t has_right_origin = 0x40;
		inline constexpr uint8_t has_parent_key = 0x20;

		void encode_block_slice(const BlockSlice& slice, ByteBuffer& out);
		void encode_block_slice_v2(const BlockSlice& slice, ColumnUpdateEncoder& out);
		// One item from offset `start` to `end` (inclusive) of its units.
		void encode_slice(const Item& item, uint32_t start, uint32_t end, ByteBuffer& out);
		void encode_slice_v2(const Item& item, uint32_t start, uint32_t end, ColumnUpdateEncoder& out);
	}
}

/*
 * Writes a range of one block in two formats: the first puts everything into a single byte buffer,
 * the second goes through a column encoder. Both take the same decisions from header_of, which
 * settles the info byte and which of the origins and the parent follow it, so the two formats
 * cannot disagree on them. The order is info, left origin, right origin, parent with its key, then
 * content. Offsets are inclusive and count from the item's own start, while a collected run is
 * measured by its start and end alone.
 */
#include "CrdtLib/wefta/Slice.h"

#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/Defect.h"
#include "CrdtLib/wefta/updates/ColumnUpdateEncoder.h"

namespace wefta::slice
{
	namespace
	{
		struct SliceHeader
		{
			uint8_t info = 0;
			bool write_left = false;
			Id left;
			bool write_right = false;
			bool write_parent = false;
		};

		SliceHeader header_of(const Item& item, uint32_t start, uint32_t end)
		{
			SliceHeader h;
			h.info = item.content.content_ref();
			// The key bit is set whenever the item has a key, yet the key itself is written only
			// along with the parent. The origin bits therefore decide whether key text follows.
			if (!item.parent_key.is_null())
			{
				h.info |= has_parent_key;
			}
			// A slice that starts inside the item follows the item's own previous unit: with the
			// item at clock 10 and start 3, the left origin is clock 12, whatever origin the whole
			// item has.
			if (start > 0)
			{
				h.write_left = true;
				h.left = {item.id.client, item.id.clock + start - 1};
			}
			else if (item.has_left_origin)
			{
				h.write_left = true;
				h.left = item.left_origin;
			}
			// The right origin is announced only when it is written: a slice that stops before the
			// item's end leaves it out.
			h.write_right = item.has_right_origin && end + 1 == item.length;
			if (h.write_left)
			{
				h.info |= has_left_origin;
			}
			if (h.write_right)
			{
				h.info |= has_right_origin;
			}
			// Also true for an item that has a right origin but no left one, when the slice stops
			// before the item's end and neither origin is written.
			h.write_parent = !h.write_left && !h.write_right;
			return h;
		}

		// The parent of an item without origins: (true, name) for a root type, (false, id) for a
		// shared type embedded in an item.
		struct ParentInfo
		{
			bool by_name = false;
			std::string_view name;
			Id id;
		};

		ParentInfo parent_info_of(const Item& item)
		{
			// A branch held by an item is named by that item's id, a root branch by its name. The
			// holder is tested first.
			if (const Branch* branch = item.parent.branch())
			{
				if (branch->item)
				{
					return {false, {}, branch->item->id};
				}
				if (!branch->name.is_null())
				{
					return {true, branch->name.view(), {}};
				}
				defect("Could not get parent branch info for item");
			}
			if (const SharedString* name = item.parent.root_name())
			{
				return {true, name->view(), {}};
			}
			if (const Id* id = item.parent.item_id())
			{
				return {false, {}, *id};
			}
			defect("Couldn't get item's parent");
		}
	}

	void encode_slice(const Item& item, uint32_t start, uint32_t end, ByteBuffer& out)
	{
		const SliceHeader h = header_of(item, start, end);
		out.write_u8(h.info);
		if (h.write_left)
		{
			out.write_var_uint(h.left.client);
			out.write_var_uint(h.left.clock);
		}
		if (h.write_right)
		{
			out.write_var_uint(item.right_origin.client);
			out.write_var_uint(item.right_origin.clock);
		}
		if (h.write_parent)
		{
			const ParentInfo parent = parent_info_of(item);
			if (parent.by_name)
			{
				out.write_var_uint(1);
				out.write_string(parent.name);
			}
			else
			{
				out.write_var_uint(0);
				out.write_var_uint(parent.id.client);
				out.write_var_uint(parent.id.clock);
			}
			if (!item.parent_key.is_null())
			{
				out.write_string(item.parent_key.view());
			}
		}
		item.content.encode(out, start, end);
	}

	void encode_slice_v2(const Item& item, uint32_t start, uint32_t end, ColumnUpdateEncoder& out)
	{
		const SliceHeader h = header_of(item, start, end);
		out.write_info(h.info);
		if (h.write_left)
		{
			out.write_left_id(h.left);
		}
		if (h.write_right)
		{
			out.write_right_id(item.right_origin);
		}
		if (h.write_parent)
		{
			const ParentInfo parent = parent_info_of(item);
			if (parent.by_name)
			{
				out.write_parent_info(1);
				out.write_string(parent.name);
			}
			else
			{
				out.write_parent_info(0);
				out.write_left_id(parent.id);
			}
			if (!item.parent_key.is_null())
			{
				out.write_string(item.parent_key.view());
			}
		}
		item.content.encode_v2(out, start, end);
	}

	void encode_block_slice(const BlockSlice& slice, ByteBuffer& out)
	{
		if (slice.block.item)
		{
			encode_slice(*slice.block.item, slice.start, slice.end, out);
		}
		else
		{
			// An info byte of zero marks a collected run, and only its length follows: start 5 and
			// end 9 give 5.
			out.write_u8(0);
			out.write_var_uint(slice.end - slice.start + 1);
		}
	}

	void encode_block_slice_v2(const BlockSlice& slice, ColumnUpdateEncoder& out)
	{
		if (slice.block.item)
		{
			encode_slice_v2(*slice.block.item, slice.start, slice.end, out);
		}
		else
		{
			out.write_info(0);
			out.write_len(slice.end - slice.start + 1);
		}
	}
}

/*
 * Compares type references and converts them to and from bytes. Both encodings give the tag first;
 * an XML element adds its name, and a weak link an info byte with one or two ids. The two encoders
 * share link_info and write_link, so the info byte has one meaning in both, and decode reads the
 * version 1 layout back. Read errors stay in the cursor, where the caller of the cursor overload
 * must look for them.
 */
#include "CrdtLib/wefta/TypeRef.h"

#include "CrdtLib/wefta/Defect.h"
#include "CrdtLib/wefta/Item.h"
#include "CrdtLib/wefta/updates/ColumnUpdateEncoder.h"

namespace wefta
{
	namespace
	{
		uint8_t link_info(const LinkSource& link)
		{
			if (!link.quote_start.scope.is_relative() || !link.quote_end.scope.is_relative())
			{
				defect("Defect: weak link quotes a position that is not relative to an item");
			}
			uint8_t info = 0;
			// Bit 0 says that the ends name different ids, bits 1 and 2 that the start and the end
			// stick to the side after. Different ids with start After and end Before give 1 + 2 =
			// 3.
			if (link.quote_start.scope.id != link.quote_end.scope.id)
			{
				info |= 1;
			}
			if (link.quote_start.assoc == Assoc::After)
			{
				info |= 2;
			}
			if (link.quote_end.assoc == Assoc::After)
			{
				info |= 4;
			}
			return info;
		}

		void write_link(ByteBuffer& out, const LinkSource& link, uint8_t info)
		{
			out.write_u8(info);
			out.write_var_uint(link.quote_start.scope.id.client);
			out.write_var_uint(link.quote_start.scope.id.clock);
			// With bit 0 clear the end id is left out, and decode takes the start id for both.
			if (info & 1)
			{
				out.write_var_uint(link.quote_end.scope.id.client);
				out.write_var_uint(link.quote_end.scope.id.clock);
			}
		}

		bool known_tag(TypeTag tag)
		{
			switch (tag)
			{
			case TypeTag::Array:
			case TypeTag::Map:
			case TypeTag::Text:
			case TypeTag::XmlElement:
			case TypeTag::XmlFragment:
			case TypeTag::XmlHook:
			case TypeTag::XmlText:
			case TypeTag::WeakLink:
			case TypeTag::SubDoc:
			case TypeTag::Undefined:
				return true;
			}
			return false;
		}
	}

	bool TypeRef::operator==(const TypeRef& other) const
	{
		if (tag != other.tag)
		{
			return false;
		}
		if (tag == TypeTag::XmlElement)
		{
			return name == other.name;
		}
		if (tag == TypeTag::WeakLink)
		{
			// The same source, or none on both sides, is equal without comparing the quotes.
			if (link == other.link)
			{
				return true;
			}
			if (!link || !other.link)
			{
				return false;
			}
			const Item* a = link->first_item.load();
			const Item* b = other.link->first_item.load();
			// First items are matched by id, not address, so distinct item objects can still be
			// equal. A link with a first item differs from one without.
			const bool same_first = (!a && !b) || (a && b && a->id == b->id);
			return link->quote_start == other.link->quote_start && link->quote_end == other.link->quote_end && same_first;
		}
		return true;
	}

	void TypeRef::encode(ByteBuffer& out) const
	{
		if (!known_tag(tag))
		{
			defect("Defect: unknown type reference");
		}
		if (tag == TypeTag::WeakLink)
		{
			// Worked out before the tag is written, so that an unsuitable link is noticed while
			// the output is still untouched.
			const uint8_t info = link_info(*link);
			out.write_u8(static_cast<uint8_t>(tag));
			write_link(out, *link, info);
			return;
		}
		out.write_u8(static_cast<uint8_t>(tag));
		if (tag == TypeTag::XmlElement)
		{
			out.write_string(name.view());
		}
	}

	void TypeRef::encode_v2(ColumnUpdateEncoder& out) const
	{
		if (!known_tag(tag))
		{
			defect("Defect: unknown type reference");
		}
		uint8_t info = 0;
		if (tag == TypeTag::WeakLink)
		{
			info = link_info(*link);
		}
		out.write_type_ref(static_cast<uint8_t>(tag));
		if (tag == TypeTag::XmlElement)
		{
			out.write_key(name.view());
		}
		else if (tag == TypeTag::WeakLink)
		{
			// The name goes through the encoder's keys, but the link's bytes go to its rest buffer
			// in the same layout as in version 1.
			write_link(out.rest(), *link, info);
		}
	}

	TypeRef TypeRef::decode(Cursor& in)
	{
		const uint8_t tag = in.read_u8();
		if (in.failed())
		{
			return TypeRef();
		}
		switch (tag)
		{
		case 0:
		case 1:
		case 2:
		case 4:
		case 5:
		case 6:
		case 9:
		case 15:
			return TypeRef(static_cast<TypeTag>(tag));
		case 3:
		{
			std::string_view name = in.read_string();
			if (in.failed())
			{
				return TypeRef();
			}
			return TypeRef::xml_element(SharedString(name));
		}
		case 7:
		{
			const uint8_t info = in.read_u8();
			Id start;
			start.client = in.read_var_u64();
			start.clock = in.read_var_u32();
			// The end starts as a copy of the start and is replaced only when bit 0 is set.
			Id end = start;
			if (info & 1)
			{
				end.client = in.read_var_u64();
				end.clock = in.read_var_u32();
			}
			// One check covers all the reads above, before a link is built from them.
			if (in.failed())
			{
				return TypeRef();
			}
			StickyIndex quote_start{IndexScope::relative(start), (info & 2) ? Assoc::After : Assoc::Before};
			StickyIndex quote_end{IndexScope::relative(end), (info & 4) ? Assoc::After : Assoc::Before};
			return TypeRef::weak_link(std::make_shared<LinkSource>(quote_start, quote_end));
		}
		default:
			// An unknown tag is an error in the input, unlike in the encoders, where it is a
			// defect of the program.
			in.set_error(ReadError::unexpected_value());
			return TypeRef();
		}
	}

	ReadResult<TypeRef> TypeRef::decode(std::span<const uint8_t> bytes)
	{
		Cursor in(bytes);
		TypeRef result = decode(in);
		if (in.failed())
		{
			return fail(in.error());
		}
		return result;
	}
}

// The kind of a shared type with its payload, and its wire form inside embedded-type content.
#pragma once

#include "CrdtLib/wefta/LinkSource.h"
#include "CrdtLib/wefta/SharedString.h"
#include "CrdtLib/wefta/encoding/ByteBuffer.h"
#include "CrdtLib/wefta/encoding/Cursor.h"

#include <memory>

namespace wefta
{
	class ColumnUpdateEncoder;

	// The tag values are also the wire values; 8 is not used.
	enum class TypeTag : uint8_t
	{
		Array = 0,
		Map = 1,
		Text = 2,
		XmlElement = 3,
		XmlFragment = 4,
		XmlHook = 5,
		XmlText = 6,
		WeakLink = 7,
		SubDoc = 9,
		Undefined = 15,
	};

	struct TypeRef
	{
		TypeTag tag = TypeTag::Undefined;
		// XmlElement: the element's tag name.
		SharedString name;
		// WeakLink: the quoted range.
		std::shared_ptr<LinkSource> link;

		TypeRef() = default;
		TypeRef(TypeTag t) : tag(t) {}
		static TypeRef xml_element(SharedString name)
		{
			TypeRef r(TypeTag::XmlElement);
			r.name = std::move(name);
			return r;
		}
		static TypeRef weak_link(std::shared_ptr<LinkSource> source)
		{
			TypeRef r(TypeTag::WeakLink);
			r.link = std::move(source);
			return r;
		}

		bool operator==(const TypeRef& other) const;

		void encode(ByteBuffer& out) const;
		void encode_v2(ColumnUpdateEncoder& out) const;
		static TypeRef decode(Cursor& in);
		static ReadResult<TypeRef> decode(std::span<const uint8_t> bytes);
	};
}

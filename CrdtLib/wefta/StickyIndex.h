// A position in a shared sequence that names an element instead of a number, so that it keeps its
// place while others edit around it.
#pragma once

#include "CrdtLib/wefta/Id.h"
#include "CrdtLib/wefta/SharedString.h"

#include <cstdint>

namespace wefta
{
	// After: the position stands just before the element and goes with it. Before: just after it.
	enum class Assoc : int8_t
	{
		After = 0,
		Before = -1,
	};

	struct IndexScope
	{
		enum class Kind : uint8_t
		{
			// Next to the element with `id`.
			Relative,
			// The start or end of the nested shared type held by the item `id`.
			Nested,
			// The start or end of the root shared type `name`.
			Root,
		};

		Kind kind = Kind::Relative;
		Id id;
		SharedString name;

		static IndexScope relative(Id id) { return {Kind::Relative, id, {}}; }
		static IndexScope nested(Id id) { return {Kind::Nested, id, {}}; }
		static IndexScope root(SharedString name) { return {Kind::Root, {}, std::move(name)}; }

		bool is_relative() const { return kind == Kind::Relative; }
		bool operator==(const IndexScope& other) const
		{
			return kind == other.kind && (kind == Kind::Root ? name == other.name : id == other.id);
		}
	};

	struct StickyIndex
	{
		IndexScope scope;
		Assoc assoc = Assoc::After;

		bool operator==(const StickyIndex&) const = default;
	};
}

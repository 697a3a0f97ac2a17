// The product key and style records the product style tests share.
#pragma once

#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationStyle.h"

#include <optional>

namespace ProductStyleTestRecords
{
	inline const FBFProductInstanceKey Key{FGuid(1, 1, 1, 1), FGuid(2, 2, 2, 2)};

	// A record with the role, the notch flag and, when keyed, the shared key.
	inline FBFRepresentationStyle Styled(std::optional<EBFStructuralRole> Role, bool bKeyed, std::optional<bool> bNotched = std::nullopt)
	{
		FBFRepresentationStyle Style;
		Style.Role = Role;
		Style.bIsNotched = bNotched;
		if (bKeyed)
		{
			Style.ProductInstanceKey = Key;
		}
		return Style;
	}
}

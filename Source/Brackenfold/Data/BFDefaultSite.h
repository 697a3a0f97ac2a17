// The site of a new local project: one acre, a square from the origin along +X and +Y.
#pragma once

namespace BFDefaultSite
{
	// One acre at 100 world units a metre.
	constexpr double Side = 6361.4912109375;
}

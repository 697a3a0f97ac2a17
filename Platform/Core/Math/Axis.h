// EAxis: names the X, Y or Z axis of a matrix or transform.
#pragma once

namespace EAxis
{
	enum Type
	{
		None = 0,
		X = 1,
		Y = 2,
		Z = 3,
	};
}

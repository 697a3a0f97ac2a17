// FBFLevelElevation: where a level's bottom and top lie in the building.
#pragma once

struct FBFLevelElevation
{
	// The sum of the heights of the levels below.
	double Bottom = 0.0;
	// Bottom plus the level's own height.
	double Top = 0.0;
};

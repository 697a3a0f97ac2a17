// FBFMeasureInput: the value a user typed into a tool's length or angle widget, and whether the
// user set it.
#pragma once

struct FBFMeasureInput
{
	bool bUserSet = false;
	float Value = 0.0f;
};

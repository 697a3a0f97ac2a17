// EBFProjectFileDialogMode: which project file dialog the data owner shows.
#pragma once

#include "Platform/Core/CoreTypes.h"

enum class EBFProjectFileDialogMode : uint8
{
	Open,
	Save,
	SaveAs,
};

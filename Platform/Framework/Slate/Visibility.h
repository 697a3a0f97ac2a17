// EVisibility: whether a desktop widget is drawn and whether it or its children take hits.
#pragma once

#include "Platform/Core/CoreTypes.h"

enum class EVisibility : uint8
{
	Visible,
	Collapsed,
	Hidden,
	// Drawn, but neither it nor its children take hits.
	HitTestInvisible,
	// Drawn, itself taking no hits while its children do.
	SelfHitTestInvisible,
};

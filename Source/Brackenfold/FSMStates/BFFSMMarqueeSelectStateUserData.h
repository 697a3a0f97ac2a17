// UBFFSMMarqueeSelectStateUserData: what the marquee state is entered with: the cursor at the press
// that started the marquee and the selection mode the select tool passes on to the marquee tool.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/Object.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"

class UBFFSMMarqueeSelectStateUserData : public UObject
{
	DECLARE_CLASS(UBFFSMMarqueeSelectStateUserData, UObject)

public:
	FBFCursorContext CursorContext;
	int32 SelectionMode = 0;
};

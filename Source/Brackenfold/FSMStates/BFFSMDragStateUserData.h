// UBFFSMDragStateUserData: what the drag state is entered with: the cursor at the press that
// started the drag.
#pragma once

#include "Platform/Object/Object.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"

class UBFFSMDragStateUserData : public UObject
{
	DECLARE_CLASS(UBFFSMDragStateUserData, UObject)

public:
	FBFCursorContext CursorContext;
};

#include "Source/Brackenfold/BFGameViewportClient.h"

#include "Platform/Object/Reflection/Registration.h"

uint16 UBFGameViewportClient::GetSelectionIdUnderCursor() const
{
	++SelectionIdReads;
	if (!SelectionIdReadBack.has_value() || *SelectionIdReadBack == 0xFFFF)
	{
		return 0;
	}
	return *SelectionIdReadBack;
}

IMPLEMENT_CLASS(UBFGameViewportClient, "/Script/Brackenfold")
{
}

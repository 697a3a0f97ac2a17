// UBFGameViewportClient: the application's viewport client. It holds what the render module last
// read back of the selection-id buffer, and answers the id under the mouse from it.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Framework/Engine/GameViewportClient.h"

#include <optional>

class UBFGameViewportClient : public UGameViewportClient
{
	DECLARE_CLASS(UBFGameViewportClient, UGameViewportClient)

public:
	// 0 without a read-back; the read-back's "nothing" (0xFFFF) is 0 as well.
	uint16 GetSelectionIdUnderCursor() const;
	// What the read-back holds at the mouse position; none while nothing is read back.
	void SetSelectionIdReadBack(std::optional<uint16> Id) { SelectionIdReadBack = Id; }
	int32 GetSelectionIdReads() const { return SelectionIdReads; }

private:
	std::optional<uint16> SelectionIdReadBack;
	mutable int32 SelectionIdReads = 0;
};

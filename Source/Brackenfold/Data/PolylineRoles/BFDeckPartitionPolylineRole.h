// UBFDeckPartitionPolylineRole: the role of a line that divides a deck.
#pragma once

#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"

class UBFDeckPartitionPolylineRole : public UBFPolylineRole
{
	DECLARE_CLASS(UBFDeckPartitionPolylineRole, UBFPolylineRole)

public:
	EBFPolylineRoleType GetRoleType() const override { return EBFPolylineRoleType::DeckPartition; }
};

// A polyline's place in the shared document under its key plan, kept with the form its owner's
// outgoing queue compares it in (see UBFPolyLineData::QueueOutgoingChangeTo).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFOutgoingChangeQueue.h"

class UBFKeyPlanData;

struct FBFKeptOutgoingPath
{
	const UBFKeyPlanData* KeyPlan = nullptr;
	// Of the key plan's own path when this one was built.
	uint64 KeyPlanPathBuild = 0;
	FGuid Id;
	FBFCrdtChangePath Path;
	FBFOutgoingPathForm Form;
};

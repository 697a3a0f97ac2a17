// IBFRestorableData: asked, on the objects of a project made current by an undo or redo step, to
// re-register and re-bind. The default (spaces, deck regions, the visibility state owner) registers
// the object unless its GUID is there already, then binds its data events.
#pragma once

#include "Platform/Object/Interface.h"

class UBFProjectData;

class UBFRestorableData : public UInterface
{
	DECLARE_CLASS(UBFRestorableData, UInterface)
};

class IBFRestorableData
{
	DECLARE_INTERFACE(IBFRestorableData, UBFRestorableData)

public:
	virtual void RestoreAfterHistoryStep(UBFProjectData* Project);
};

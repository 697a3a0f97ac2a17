// FBFNodeLoop: a closed loop of nodes in order (the last node joins the first) and the object that
// owns it.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"

#include <vector>

class UBFBaseDataObject;
class UBFNodeData;

struct FBFNodeLoop
{
	TObjectPtr<UBFBaseDataObject> Owner;
	std::vector<TObjectPtr<UBFNodeData>> Nodes;
};

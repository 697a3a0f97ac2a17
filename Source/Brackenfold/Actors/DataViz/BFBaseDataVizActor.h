// ABFBaseDataVizActor: the base of the actors that draw data objects with a dynamic mesh.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Framework/Components/DynamicMeshComponent.h"
#include "Platform/Framework/GameFramework/Actor.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

#include <vector>

class UBFFocusableDataObject;

class ABFBaseDataVizActor : public AActor
{
	DECLARE_CLASS(ABFBaseDataVizActor, AActor)

public:
	ABFBaseDataVizActor();

	// The focusable data objects the actor draws; none unless a subclass draws some.
	virtual std::vector<UBFFocusableDataObject*> GetProjectFocusables() const { return {}; }

	// The custom-depth stencil value of the mesh while the actor is not focused.
	int32 BaseStencilValue = 0;
	TObjectPtr<UDynamicMeshComponent> DynamicMeshComponent;
};

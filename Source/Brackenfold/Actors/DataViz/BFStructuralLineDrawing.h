// What the calculated deck and calculated structural plan actors share to draw a level's
// structural products as lines: the owner's transform, the application player controller, the
// camera pawn, the variants and the line renderer.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

class AActor;
class ABFCameraPawn;
class ABFPlayerControllerV2;
class UBFProjectData;
struct FBFLineActorSettings;
struct FBFProductVariant;

namespace BFStructuralLineDrawing
{
	// The owner's world transform; the identity without an owner or its root.
	FTransform GetOwnerTransform(const AActor* Actor);
	// The cached controller, else the world's first player controller when it is the application's.
	ABFPlayerControllerV2* GetPlayerController(const AActor* Actor, TObjectPtr<ABFPlayerControllerV2>& Cached);
	ABFCameraPawn* GetCameraPawn(ABFPlayerControllerV2* Controller);
	// The variant of the project's library; null when the library has none of that id.
	const FBFProductVariant* FindVariant(const UBFProjectData* Project, const FGuid& VariantId);
	// One line on the global line renderer in the Normal status at priority -1.
	void DrawLine(const AActor* Actor, ABFPlayerControllerV2* Controller, const FVector& Start, const FVector& End, const FBFLineActorSettings& Style);
}

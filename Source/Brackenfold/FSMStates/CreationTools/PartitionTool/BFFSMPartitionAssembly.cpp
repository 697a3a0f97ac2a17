#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/BFFSMPartitionAssembly.h"

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"

namespace BFFSMPartitionAssembly
{
	FApplyAssembly MakeApplyAssembly(const FBFProductAssembly& Assembly)
	{
		return FApplyAssembly::CreateLambda([Assembly](UBFPolyLineData* Polyline) {
			auto* Role = Polyline != nullptr ? Cast<UBFStructuralBayPolylineRole>(Polyline->GetRoleComponent()) : nullptr;
			if (Role != nullptr)
			{
				Role->SetAssembly(Assembly);
			}
		});
	}
}

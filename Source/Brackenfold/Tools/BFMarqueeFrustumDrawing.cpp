/*
 * Turns a convex volume into a wireframe: FindCorners intersects its planes three at a time, and
 * Draw links the resulting points pairwise and commits them as one representation update.
 */
#include "Source/Brackenfold/Tools/BFMarqueeFrustumDrawing.h"

#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationManager.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"

namespace BFMarqueeFrustumDrawing
{
	// Points are not tested against the remaining planes, so some may lie outside the volume. A
	// box has 20 triples of planes; 12 contain a parallel pair and are skipped, which leaves its 8
	// corners.
	std::vector<FVector> FindCorners(const FConvexVolume& Volume)
	{
		constexpr double MinimumSquaredDeterminant = 1.0000001111620804e-6;
		const std::vector<FPlane>& Planes = Volume.Planes;
		std::vector<FVector> Corners;
		for (size_t I = 0; I < Planes.size(); ++I)
		{
			for (size_t J = I + 1; J < Planes.size(); ++J)
			{
				for (size_t K = J + 1; K < Planes.size(); ++K)
				{
					// Cramer's rule on N · X = W for the three planes.
					const FVector A = Planes[I].GetNormal(), B = Planes[J].GetNormal(), C = Planes[K].GetNormal();
					const FVector BC = FVector::CrossProduct(B, C), CA = FVector::CrossProduct(C, A), AB = FVector::CrossProduct(A, B);
					const double Determinant = FVector::DotProduct(A, BC);
					// Squaring covers both signs: a determinant below about 0.001 in size means
					// nearly parallel planes, and the division below would blow up.
					if (Determinant * Determinant < MinimumSquaredDeterminant)
					{
						continue;
					}
					Corners.push_back((BC * Planes[I].W + CA * Planes[J].W + AB * Planes[K].W) / Determinant);
				}
			}
		}
		return Corners;
	}

	void Draw(const FConvexVolume& Volume)
	{
		const std::shared_ptr<FBFRepresentationManager> Manager = BFInitializedSingleton<FBFRepresentationManager>::Pin();
		if (Manager == nullptr)
		{
			return;
		}
		const std::vector<FVector> Corners = FindCorners(Volume);
		std::vector<FBFRepresentationLine> Lines;
		for (size_t From = 0; From < Corners.size(); ++From)
		{
			// Starting after From gives each pair once: 8 corners make 28 lines.
			for (size_t To = From + 1; To < Corners.size(); ++To)
			{
				FBFRepresentationLine& Line = Lines.emplace_back();
				Line.Start = FVector3f(Corners[From]);
				Line.End = FVector3f(Corners[To]);
			}
		}
		FBFRepresentationUpdate Update = Manager->BeginUpdate(Manager->GetOrCreateRepresentation(RepresentationName, {FGuid()}));
		Update.AddLines(FTransform::Identity, Lines);
		Update.Commit();
	}
}

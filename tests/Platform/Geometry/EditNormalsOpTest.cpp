// The normal-editing operator with the mesh generators' settings: split where faces meet at more
// than 60 degrees, shared where they turn less, inconsistent triangles turned back, and the same
// result on every run.
#include "GeometryTestMeshes.h"

#include "Platform/Geometry/EditNormalsOp.h"
#include "Platform/Geometry/ProgressCancel.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace
{
	// Runs the operator on a copy of the mesh, so the caller's mesh stays unchanged and can serve
	// as input again. Without a progress object it uses one that has no cancel callback. The
	// returned pointer is null when the run was cancelled.
	std::unique_ptr<FDynamicMesh3> RunGeneratorSettings(const FDynamicMesh3& Mesh, FProgressCancel* Progress = nullptr)
	{
		FEditNormalsOp Op;
		Op.bFixInconsistentNormals = true;
		Op.bInvertNormals = false;
		Op.bRecomputeNormals = true;
		Op.NormalCalculationMethod = ENormalCalculationMethod::AreaAngleWeighting;
		Op.SplitNormalMethod = ESplitNormalMethod::FaceNormalThreshold;
		Op.bAllowSharpVertices = true;
		Op.NormalSplitThreshold = 60.0f;
		Op.SetInputMesh(std::make_shared<FDynamicMesh3>(Mesh));
		FProgressCancel NeverCancel;
		Op.CalculateResult(Progress != nullptr ? Progress : &NeverCancel);
		return Op.ExtractResult();
	}

	// Looks up the normal through the overlay: the triangle's corner gives an element id, and the
	// element holds the vector. The mesh must have attributes enabled. Elements are stored as
	// floats, which is why callers compare with a small tolerance.
	FVector CornerNormal(const FDynamicMesh3& Mesh, int32 Triangle, int32 Corner)
	{
		const FDynamicMeshNormalOverlay& Normals = *Mesh.Attributes()->PrimaryNormals();
		return FVector(Normals.GetElement(Normals.GetTriangle(Triangle)[Corner]));
	}

	TEST(EditNormalsOpTest, ABoxCornerCarriesItsThreeFaceNormals)
	{
		const std::unique_ptr<FDynamicMesh3> Result = RunGeneratorSettings(GeometryTestMeshes::MakeCube());
		ASSERT_NE(Result, nullptr);
		const FDynamicMeshNormalOverlay& Normals = *Result->Attributes()->PrimaryNormals();
		EXPECT_EQ(Normals.ElementCount(), 24) << "three elements on each of eight corners";
		for (int32 Triangle = 0; Triangle < Result->TriangleCount(); ++Triangle)
		{
			for (int32 Corner = 0; Corner < 3; ++Corner)
			{
				EXPECT_NEAR((CornerNormal(*Result, Triangle, Corner) - Result->GetTriNormal(Triangle)).Size(), 0.0, 1e-6);
				// The overlay has its own triangles, so each corner's element must belong to the
				// very vertex that the mesh triangle uses there.
				EXPECT_EQ(Normals.GetParentVertex(Normals.GetTriangle(Triangle)[Corner]), Result->GetTriangle(Triangle)[Corner]);
			}
		}
	}

	TEST(EditNormalsOpTest, FacesTurningLessThanTheThresholdShareOneSmoothNormal)
	{
		// Twelve sides: neighbours turn by 30 degrees.
		const std::unique_ptr<FDynamicMesh3> Result = RunGeneratorSettings(GeometryTestMeshes::MakePrismSides(12));
		const FDynamicMeshNormalOverlay& Normals = *Result->Attributes()->PrimaryNormals();
		EXPECT_EQ(Normals.ElementCount(), Result->VertexCount()) << "one element per vertex";
		for (int32 Triangle = 0; Triangle < Result->TriangleCount(); ++Triangle)
		{
			for (int32 Corner = 0; Corner < 3; ++Corner)
			{
				const FVector Position = Result->GetVertex(Result->GetTriangle(Triangle)[Corner]);
				// Dropping the height leaves the direction from the axis to the vertex. The two
				// walls at a vertex lean 15 degrees to either side of it and contribute equal area
				// and angle, so their weighted mean is this direction.
				const FVector Radial = FVector(Position.X, Position.Y, 0.0).GetSafeNormal();
				EXPECT_NEAR((CornerNormal(*Result, Triangle, Corner) - Radial).Size(), 0.0, 1e-5) << "the radial direction";
			}
		}

		// Four sides turn by 90 degrees: every corner splits.
		const std::unique_ptr<FDynamicMesh3> Square = RunGeneratorSettings(GeometryTestMeshes::MakePrismSides(4));
		// Each of the eight vertices lies on two walls that may not share a normal, which gives 16
		// elements.
		EXPECT_EQ(Square->Attributes()->PrimaryNormals()->ElementCount(), 2 * Square->VertexCount());
	}

	TEST(EditNormalsOpTest, AFlippedTriangleIsTurnedBackAnInsideOutBoxTurnedOutAndTheRunIsDeterministic)
	{
		FDynamicMesh3 Cube = GeometryTestMeshes::MakeCube();
		// Two of the twelve triangles now disagree with their neighbours. Comparing normals by
		// triangle index afterwards also requires the operator to keep the triangle order.
		Cube.ReverseTriOrientation(3);
		Cube.ReverseTriOrientation(8);
		const std::unique_ptr<FDynamicMesh3> Result = RunGeneratorSettings(Cube);
		const FDynamicMesh3 Expected = GeometryTestMeshes::MakeCube();
		for (int32 Triangle = 0; Triangle < Result->TriangleCount(); ++Triangle)
		{
			EXPECT_EQ(Result->GetTriNormal(Triangle), Expected.GetTriNormal(Triangle)) << "triangle " << Triangle;
		}
		// Here all triangles agree with each other, so comparing neighbours finds nothing to
		// repair. Only the rule that a closed piece faces outwards can turn them.
		FDynamicMesh3 InsideOut = GeometryTestMeshes::MakeCube();
		for (int32 Triangle = 0; Triangle < InsideOut.TriangleCount(); ++Triangle)
		{
			InsideOut.ReverseTriOrientation(Triangle);
		}
		const std::unique_ptr<FDynamicMesh3> TurnedOut = RunGeneratorSettings(InsideOut);
		for (int32 Triangle = 0; Triangle < TurnedOut->TriangleCount(); ++Triangle)
		{
			EXPECT_EQ(TurnedOut->GetTriNormal(Triangle), Expected.GetTriNormal(Triangle))
				<< "a closed piece faces out, triangle " << Triangle;
		}

		const std::unique_ptr<FDynamicMesh3> Again = RunGeneratorSettings(Cube);
		const FDynamicMeshNormalOverlay& A = *Result->Attributes()->PrimaryNormals();
		const FDynamicMeshNormalOverlay& B = *Again->Attributes()->PrimaryNormals();
		// Fatal on a mismatch, because the loop below indexes both overlays with one count.
		ASSERT_EQ(A.ElementCount(), B.ElementCount());
		for (int32 Element = 0; Element < A.ElementCount(); ++Element)
		{
			EXPECT_EQ(A.GetElement(Element), B.GetElement(Element));
		}
		for (int32 Triangle = 0; Triangle < Result->TriangleCount(); ++Triangle)
		{
			EXPECT_EQ(A.GetTriangle(Triangle), B.GetTriangle(Triangle));
		}
	}

	TEST(EditNormalsOpTest, TheTipOfAConeIsSharpAndACancelledRunLeavesNoResult)
	{
		// A steep six-sided cone: neighbouring faces meet at less than 60 degrees, but the tip's
		// mean normal points straight up, far from every face.
		FDynamicMesh3 Cone;
		const int32 Tip = Cone.AppendVertex(FVector(0, 0, 100));
		for (int32 Index = 0; Index < 6; ++Index)
		{
			const double Angle = 2.0 * 3.14159265358979323846 * Index / 6;
			Cone.AppendVertex(FVector(10.0 * std::cos(Angle), 10.0 * std::sin(Angle), 0.0));
		}
		for (int32 Index = 0; Index < 6; ++Index)
		{
			// The tip comes first in each triangle, so corner 0 is the tip throughout. The
			// remainder closes the ring: the last triangle joins rim vertices 1 and 6.
			Cone.AppendTriangle(FIndex3i(Tip, 1 + (Index + 1) % 6, 1 + Index));
		}
		const std::unique_ptr<FDynamicMesh3> Result = RunGeneratorSettings(Cone);
		std::set<int32> TipElements;
		for (int32 Triangle = 0; Triangle < Result->TriangleCount(); ++Triangle)
		{
			TipElements.insert(Result->Attributes()->PrimaryNormals()->GetTriangle(Triangle)[0]);
			// Neighbouring faces turn by about 59.75 degrees, just under the threshold, so
			// splitting by face angle alone would leave one shared normal at the tip. Each face is
			// about 85 degrees away from that mean, and the sharp vertex option gives every
			// triangle its own normal instead.
			EXPECT_NEAR((CornerNormal(*Result, Triangle, 0) - Result->GetTriNormal(Triangle)).Size(), 0.0, 1e-6);
		}
		EXPECT_EQ(TipElements.size(), 6u);

		FProgressCancel Cancel;
		// Asks for cancellation from the first poll onwards, so the operator has no finished mesh
		// to hand over.
		Cancel.CancelF = [] { return true; };
		EXPECT_EQ(RunGeneratorSettings(Cone, &Cancel), nullptr);
	}
}

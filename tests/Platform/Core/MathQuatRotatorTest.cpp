#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/Quat.h"
#include "Platform/Core/Math/QuatRotationMatrix.h"
#include "Platform/Core/Math/RotationMatrix.h"
#include "Platform/Core/Math/Rotator.h"
#include "Platform/Core/Math/Vector.h"

#include "MathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace
{
	std::vector<FRotator> SampleRotators()
	{
		std::vector<FRotator> Rotators = {
			{0, 0, 0}, {90, 0, 0}, {-90, 0, 0}, {0, 90, 0}, {0, 0, 90}, {30, 45, 60}, {-20, 60, 0},
			{-45, -135, 0}, {10, -170, 175}, {89.9, 10, 20}, {-89.9, -10, -20}, {0, 180, 180}, {45, 0, -90},
		};
		std::mt19937 Random(42);
		std::uniform_real_distribution<double> Pitch(-89.0, 89.0);
		std::uniform_real_distribution<double> Angle(-179.0, 179.0);
		for (int32 Index = 0; Index < 200; ++Index)
		{
			Rotators.emplace_back(Pitch(Random), Angle(Random), Angle(Random));
		}
		return Rotators;
	}

	const FVector Probes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, -2, 3}};
}

TEST(MathQuatRotator, AxisConventions)
{
	// Hand-derived: yaw turns +X towards +Y about +Z, pitch lifts +X towards +Z, roll turns +Y
	// towards -Z (and +Z towards +Y).
	struct FCase
	{
		FRotator Rotation;
		FVector In;
		FVector Expected;
	};
	const FCase Cases[] = {
		{{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},
		{{0, 90, 0}, {0, 1, 0}, {-1, 0, 0}},
		{{90, 0, 0}, {1, 0, 0}, {0, 0, 1}},
		{{90, 0, 0}, {0, 0, 1}, {-1, 0, 0}},
		{{0, 0, 90}, {0, 1, 0}, {0, 0, -1}},
		{{0, 0, 90}, {0, 0, 1}, {0, 1, 0}},
		// Roll is applied first, then pitch, then yaw.
		{{90, 90, 0}, {1, 0, 0}, {0, 0, 1}},
		{{0, 90, 90}, {0, 1, 0}, {0, 0, -1}},
		{{0, 90, 90}, {0, 0, 1}, {-1, 0, 0}},
		{{90, 0, 90}, {0, 1, 0}, {1, 0, 0}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Rotation.ToString() + " applied to " + Case.In.ToString());
		EXPECT_TRUE(VectorNear(Case.Rotation.RotateVector(Case.In), Case.Expected, 1e-15));
		EXPECT_TRUE(VectorNear(Case.Rotation.Quaternion().RotateVector(Case.In), Case.Expected, 1e-15));
		EXPECT_TRUE(VectorNear(Case.Rotation.UnrotateVector(Case.Expected), Case.In, 1e-15));
		EXPECT_TRUE(VectorNear(Case.Rotation.Quaternion().UnrotateVector(Case.Expected), Case.In, 1e-15));
	}
	EXPECT_TRUE(VectorNear(FRotator(-45, -135, 0).Vector(), FVector(-0.5, -0.5, -std::sqrt(0.5)), 1e-15));
	EXPECT_TRUE(VectorNear(FRotator(30, 0, 0).Vector(), FVector(std::cos(UE_DOUBLE_PI / 6), 0, 0.5), 1e-15));
}

TEST(MathQuatRotator, RotatorQuatMatrixAgree)
{
	for (const FRotator& Rotation : SampleRotators())
	{
		SCOPED_TRACE(Rotation.ToString());
		const FQuat Quat(Rotation);
		EXPECT_NEAR(Quat.SizeSquared(), 1.0, 1e-15);
		const FMatrix FromRotator = FRotationMatrix(Rotation);
		const FMatrix FromQuat = FQuatRotationMatrix(Quat);
		EXPECT_TRUE(MatrixNear(FromRotator, FromQuat, 1e-14));
		for (const FVector& Probe : Probes)
		{
			EXPECT_TRUE(VectorNear(Quat.RotateVector(Probe), FVector(FromRotator.TransformVector(Probe)), 1e-13));
		}

		// Round trips: rotator -> quaternion -> rotator keeps the angles (pitch within
		// (-90, 90) is unambiguous); matrix -> quaternion and matrix -> rotator too.
		EXPECT_TRUE(RotatorNear(Quat.Rotator(), Rotation, 1e-9));
		EXPECT_TRUE(RotatorNear(FromRotator.Rotator(), Rotation, 1e-9));
		EXPECT_TRUE(FQuat(FromRotator).Equals(Quat, 1e-14));
		EXPECT_TRUE(RotatorNear(FRotator::MakeFromEuler(Rotation.Euler()), Rotation, 0.0));
		EXPECT_TRUE(FQuat::MakeFromEuler(Rotation.Euler()).Equals(Quat, 1e-15));
	}
}

TEST(MathQuatRotator, StraightUpAndDownStillReproduceTheRotation)
{
	// At pitch +-90 yaw and roll turn about the same axis; the rotator found may split the
	// angle differently but must rotate every vector the same way.
	const FRotator Cases[] = {{90, 30, 10}, {-90, 30, 10}, {90, -120, 45}, {-90, 170, -100}, {90, 0, 0}};
	for (const FRotator& Rotation : Cases)
	{
		SCOPED_TRACE(Rotation.ToString());
		const FQuat Quat(Rotation);
		const FRotator Back = Quat.Rotator();
		EXPECT_NEAR(FMath::Abs(Back.Pitch), 90.0, 1e-9);
		for (const FVector& Probe : Probes)
		{
			EXPECT_TRUE(VectorNear(Back.RotateVector(Probe), Quat.RotateVector(Probe), 1e-9));
		}
	}
}

TEST(MathQuatRotator, QuaternionOperations)
{
	const FQuat Yaw90(FVector(0, 0, 1), UE_DOUBLE_HALF_PI);
	const FQuat Pitch90 = FRotator(90, 0, 0).Quaternion();
	// A * B applies B first.
	EXPECT_TRUE(VectorNear((Yaw90 * Pitch90).RotateVector(FVector(1, 0, 0)), FVector(0, 0, 1), 1e-15));
	EXPECT_TRUE(VectorNear((Pitch90 * Yaw90).RotateVector(FVector(1, 0, 0)), FVector(0, 1, 0), 1e-15));
	EXPECT_TRUE(VectorNear((Yaw90 * Yaw90.Inverse()).RotateVector(FVector(1, 2, 3)), FVector(1, 2, 3), 1e-15));
	EXPECT_TRUE(Yaw90.Equals(FRotator(0, 90, 0).Quaternion(), 1e-15));
	// q and -q are the same rotation.
	EXPECT_TRUE(Yaw90.Equals(-Yaw90));
	EXPECT_FALSE(Yaw90.Equals(Pitch90));
	EXPECT_NEAR(Yaw90.GetAngle(), UE_DOUBLE_HALF_PI, 1e-15);
	EXPECT_TRUE(VectorNear(Yaw90.GetRotationAxis(), FVector(0, 0, 1), 1e-15));
	EXPECT_NEAR(Yaw90.AngularDistance(FQuat::Identity), UE_DOUBLE_HALF_PI, 1e-7);
	EXPECT_TRUE(VectorNear(Yaw90.GetForwardVector(), FVector(0, 1, 0), 1e-15));
	EXPECT_TRUE(VectorNear(Yaw90.GetRightVector(), FVector(-1, 0, 0), 1e-15));
	EXPECT_TRUE(VectorNear(Yaw90.GetUpVector(), FVector(0, 0, 1), 1e-15));

	// Normalising: a quaternion below the tolerance becomes the identity.
	FQuat Tiny(1e-5, 0, 0, 0);
	Tiny.Normalize();
	EXPECT_EQ(Tiny, FQuat::Identity);
	FQuat Long(0, 0, 2, 2);
	Long.Normalize();
	EXPECT_TRUE(Long.Equals(FQuat(0, 0, std::sqrt(0.5), std::sqrt(0.5)), 1e-15));
	EXPECT_EQ(FQuat(), FQuat::Identity);

	// An unnormalised quaternion rotates without NaN (the result is scaled).
	const FVector Scaled = FQuat(0, 0, -0.7071, -0.7071).RotateVector(FVector(1, 0, 0));
	EXPECT_FALSE(Scaled.ContainsNaN());

	const FQuat Halfway = FQuat::Slerp(FQuat::Identity, Yaw90, 0.5);
	EXPECT_TRUE(Halfway.Equals(FQuat(FVector(0, 0, 1), UE_DOUBLE_PI / 4.0), 1e-12));
	EXPECT_TRUE(FQuat::Slerp(FQuat::Identity, -Yaw90, 0.5).Equals(Halfway, 1e-12));
	EXPECT_EQ(Yaw90.ToString(), "X=0.000000000 Y=0.000000000 Z=0.707106781 W=0.707106781");
}

TEST(MathQuatRotator, FindBetweenNormals)
{
	struct FCase
	{
		FVector From;
		FVector To;
	};
	const FCase Cases[] = {
		{{0, 0, 1}, {1, 0, 0}},
		{{1, 0, 0}, {0, 1, 0}},
		{{0, 0, 1}, {0, 0, 1}},
		{{1, 0, 0}, {-1, 0, 0}},
		{{0, 0, 1}, {0, 0, -1}},
		{{0.6, 0.8, 0}, {0, 0.6, 0.8}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.From.ToString() + " to " + Case.To.ToString());
		const FQuat Between = FQuat::FindBetweenNormals(Case.From, Case.To);
		EXPECT_NEAR(Between.SizeSquared(), 1.0, 1e-15);
		EXPECT_TRUE(VectorNear(Between.RotateVector(Case.From), Case.To, 1e-15));
		// The shortest arc turns about the common normal: a vector along it stays.
		const FVector Normal = (Case.From ^ Case.To).GetSafeNormal();
		if (!Normal.IsZero())
		{
			EXPECT_TRUE(VectorNear(Between.RotateVector(Normal), Normal, 1e-15));
		}
		EXPECT_TRUE(VectorNear(FQuat::FindBetweenVectors(Case.From * 3.0, Case.To * 0.5).RotateVector(Case.From), Case.To, 1e-14));
	}
}

TEST(MathQuatRotator, AxisNormalisationAndComparison)
{
	struct FCase
	{
		double In;
		double Clamped;
		double Normalized;
	};
	const FCase Cases[] = {{0, 0, 0}, {180, 180, 180}, {-180, 180, 180}, {190, 190, -170}, {-10, 350, -10}, {360, 0, 0}, {725, 5, 5}, {-540, 180, 180}};
	for (const FCase& Case : Cases)
	{
		EXPECT_DOUBLE_EQ(FRotator::ClampAxis(Case.In), Case.Clamped) << Case.In;
		EXPECT_DOUBLE_EQ(FRotator::NormalizeAxis(Case.In), Case.Normalized) << Case.In;
	}
	EXPECT_EQ(FRotator(190, -190, 540).GetNormalized(), FRotator(-170, 170, 180));
	EXPECT_TRUE(FRotator(0, 359.99999, 0).Equals(FRotator(0, -0.00001, 0)));
	EXPECT_TRUE(FRotator(0, 360.00005, -720).IsNearlyZero());
	EXPECT_FALSE(FRotator(0, 0.001, 0).IsNearlyZero());
	EXPECT_TRUE(FRotator(360, -720, 0).IsZero());
	EXPECT_EQ(FRotator(10, 20, 30).Euler(), FVector(30, 10, 20));
	EXPECT_TRUE((FRotator(30, 45, 60).GetInverse().Quaternion() * FRotator(30, 45, 60).Quaternion()).Equals(FQuat::Identity, 1e-12));
	EXPECT_EQ(FRotator(1.5, -2, 3).ToString(), "P=1.500000 Y=-2.000000 R=3.000000");
	EXPECT_EQ(FRotator(14, 29, -44).GridSnap(FRotator(10, 10, 10)), FRotator(10, 30, -40));
}

// The orbit of a camera about a pivot: the orbit rotation Q = F * D * F^-1 with F the
// rotator (0, yaw, roll) and D the rotator (pitch delta, yaw delta, 0); the new rotation is
// the rotator of Q * C, the new location Q applied to the old one (pivot at the origin).
// The expected values are the worked examples of the camera control.
TEST(MathQuatRotator, OrbitWorkedValues)
{
	struct FCase
	{
		FVector Location;
		FRotator Rotation;
		double MouseRight;
		double MouseUp;
		FRotator ExpectedRotation;
		FVector ExpectedLocation;
	};
	const FCase Cases[] = {
		{{0, -1000, 0}, {0, 90, 0}, 10, 0, {0, 92, 0}, {34.899, -999.391, 0}},
		{{0, -1000, 0}, {0, 90, 0}, 0, 10, {2, 90, 0}, {0, -999.391, -34.899}},
		{{-1000, 0, 1000}, {-45, 0, 0}, 0, 10, {-43, 0, 0}, {-1034.290, 0, 964.491}},
		{{-10, 0, 1000}, {-89, 0, 0}, 0, -20, {-87, 180, 180}, {59.781, 0, 998.262}},
		{{500, -800, 300}, {-20, 60, 0}, 17, 7, {-18.6, 63.4, 0}, {543.342, -775.374, 289.091}},
	};
	const double DegreesPerPixel = 0.2;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Location.ToString());
		const double YawDelta = DegreesPerPixel * Case.MouseRight * (Case.Rotation.Roll == 180.0 ? -1.0 : 1.0);
		const double PitchDelta = DegreesPerPixel * Case.MouseUp;
		const FQuat Frame = FRotator(0, Case.Rotation.Yaw, Case.Rotation.Roll).Quaternion();
		const FQuat Delta = FRotator(PitchDelta, YawDelta, 0).Quaternion();
		const FQuat Orbit = Frame * Delta * Frame.Inverse();

		FRotator NewRotation = (Orbit * Case.Rotation.Quaternion()).Rotator();
		if (FMath::Abs(FMath::Abs(NewRotation.Roll) - 180.0) <= 1.0)
		{
			NewRotation.Roll = 180.0;
		}
		else if (FMath::Abs(NewRotation.Roll) <= 1.0)
		{
			NewRotation.Roll = 0.0;
		}
		EXPECT_TRUE(RotatorNear(NewRotation, Case.ExpectedRotation, 1e-6));
		EXPECT_TRUE(VectorNear(Orbit.RotateVector(Case.Location), Case.ExpectedLocation, 0.0005));
		EXPECT_NEAR(Orbit.RotateVector(Case.Location).Size(), Case.Location.Size(), 1e-9);
	}
}

// Shared by the analysis tests: an oracle for the hashes written from the published formulas
// (farmhash's 64-bit fingerprint for the GUID hash, Bob Jenkins' lookup2 mix for the chained
// combination), and a recorder of the assertion reports made while a test runs.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Framework/Desktop/DesktopService.h"
#include "Platform/Framework/Desktop/RecordingCrashReporter.h"
#include "tests/Support/Lookup2.h"

#include <farmhash.h>

#include <array>
#include <cstring>

namespace AnalysisOracle
{
// The low 32 bits of the fingerprint of the GUID's four lanes written little-endian.
inline uint32 GuidHash(const FGuid& Guid)
{
	std::array<unsigned char, 16> Bytes{};
	const uint32 Lanes[4] = {Guid.A, Guid.B, Guid.C, Guid.D};
	for (int Lane = 0; Lane < 4; ++Lane)
	{
		for (int Byte = 0; Byte < 4; ++Byte)
		{
			Bytes[static_cast<std::size_t>(Lane * 4 + Byte)] = static_cast<unsigned char>(Lanes[Lane] >> (8 * Byte));
		}
	}
	return static_cast<uint32>(util::Fingerprint64(reinterpret_cast<const char*>(Bytes.data()), Bytes.size()));
}

using ::Lookup2Combine;

// a xor (b + 0x9e3779b9 + (a << 6) + (a >> 2)).
inline uint32 FastCombine(uint32 a, uint32 b)
{
	return a ^ (b + 0x9e3779b9u + (a << 6) + (a >> 2));
}
}

// Records the assertion reports of its lifetime.
class FRecordedReports
{
public:
	int32 Num() const { return static_cast<int32>(CrashReporter.GetMessages().size()); }

private:
	FRecordingCrashReporter CrashReporter;
	TScopedDesktopService<ICrashReporter> Scope{CrashReporter};
};

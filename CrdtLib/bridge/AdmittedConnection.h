#pragma once

#include "CrdtLib/bridge/RelayLedger.h"

#include <memory>
#include <utility>

namespace kor_crdt
{
// One connection that the ledger counts as open: the count ends with the last holder, unless it
// has been handed to the connection's session, which ends it itself.
class AdmittedConnection
{
public:
	AdmittedConnection() = default;
	explicit AdmittedConnection(std::shared_ptr<RelayLedger> InLedger) : Ledger(std::move(InLedger)) {}
	AdmittedConnection(AdmittedConnection&& Other) noexcept = default;
	AdmittedConnection& operator=(AdmittedConnection&& Other) = delete;
	~AdmittedConnection()
	{
		if (Ledger)
		{
			Ledger->close_connection();
		}
	}

	void hand_over() { Ledger.reset(); }

private:
	std::shared_ptr<RelayLedger> Ledger;
};

// A connection counted among those of other programs; the count ends with its holder.
class OtherConnection
{
public:
	OtherConnection() = default;
	explicit OtherConnection(std::shared_ptr<RelayLedger> InLedger)
		: Ledger(std::move(InLedger))
	{
	}
	OtherConnection(OtherConnection&& Other) noexcept = default;
	OtherConnection& operator=(OtherConnection&& Other) noexcept
	{
		if (this != &Other)
		{
			release();
			Ledger = std::move(Other.Ledger);
		}
		return *this;
	}
	~OtherConnection() { release(); }

private:
	void release()
	{
		if (Ledger)
		{
			Ledger->close_other();
			Ledger.reset();
		}
	}

	std::shared_ptr<RelayLedger> Ledger;
};
}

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
}

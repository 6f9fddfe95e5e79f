#pragma once
// The store server's date, asked by RequestTimer (nothing in the game starts
// it; the daily check uses the device's date). Start and GetTimer do nothing.
//
//   timer->RequestTimer();   // later: "success : {...}" and "success iso: ..."
//
// Rules: GET tapBaseUrl + "/1.1/date" with X-LC-Id and X-LC-Key; on success
// the plain engine log lines "success : " + the reply and "success iso: " +
// its "iso" member; on failure "API request failed: " + the error. Without
// the settings nothing is sent (a warning). The reply is read only up to
// the client's size bound.
#include "engine/core/Component.h"

namespace qmgame {

class TaptapServerTimer : public engine::Behaviour {
 public:
  void Start() override {}
  void GetTimer() {}
  void RequestTimer();
};

}  // namespace qmgame

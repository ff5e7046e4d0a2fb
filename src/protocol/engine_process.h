#pragma once

// Engine mode's process settings, made before the first command is read: a host may interrupt the
// engine with SIGINT (XBoard does before its commands), which must not end it, and a host that has gone
// must not kill it with SIGPIPE halfway through a reply; the end of standard input ends it instead.
void PrepareEngineProcess();

import { Accounts } from './accounts';
import { Scripts, type LoggedRequest } from './control';
import type { Db } from './data/db';
import { DEMO_ACCOUNT, PEER_ACCOUNT, sampleDb } from './data/sample';
import { ProgressHub } from './progressHub';

/** Everything the stand-in remembers; reset returns it to the sample data. */
export class StandinState {
  accounts!: Accounts;
  db!: Db;
  readonly scripts = new Scripts();
  readonly log: LoggedRequest[] = [];
  readonly progress: ProgressHub;

  constructor(progressStepMs: number) {
    this.progress = new ProgressHub(progressStepMs);
    this.reset();
  }

  reset(): void {
    this.accounts = new Accounts([DEMO_ACCOUNT, PEER_ACCOUNT]);
    this.db = sampleDb();
    this.scripts.clear();
    this.log.length = 0;
    this.progress.stop();
  }
}

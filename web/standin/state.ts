import { Accounts } from './accounts';
import { Scripts, type LoggedRequest } from './control';
import { createDb, type Db } from './db';
import { families } from './families';
import { SAMPLE_ACCOUNTS } from './families/users/seed';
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
    this.accounts = new Accounts([...SAMPLE_ACCOUNTS, ...families.flatMap((family) => family.accounts ?? [])]);
    this.db = createDb(families);
    this.scripts.clear();
    this.log.length = 0;
    this.progress.stop();
  }
}

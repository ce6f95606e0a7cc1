import { configure } from '@testing-library/dom';
import '@testing-library/jest-dom/vitest';
import { installConsoleGuard } from './consoleGuard';

// findBy and waitFor wait up to 5 s rather than 1 s: a screen that loads a
// chunk and answers from the mocked service takes longer on a busy machine.
configure({ asyncUtilTimeout: 5000 });

installConsoleGuard();

import type { AnalysisRecord } from './tables';

/** The repository whose analysis is the exports' sample: labels with quotes, backslashes and markup, and many questions. */
export const EXPORT_SAMPLE_RESOURCE_ID = 'res-router-repo';

/**
 * Reading a routing library brings in what exports must carry safely:
 * element syntax with attribute quotes, patterns full of backslashes, and an
 * address parameter that looks like markup with a script in it.
 */
const analysis: AnalysisRecord['analysis'] = {
  analysis_id: 'analysis-router-1',
  root: 'How tiny-router matches and renders routes',
  hierarchy: {
    branches: [
      {
        name: 'Declaring routes',
        interest_type: 'concept',
        subbranches: [
          {
            name: 'The <Route path="/spaces/:id"> element',
            interest_type: 'definition',
            references: ['A path such as "/spaces/:id" names its parameter after the colon', "Nested routes render inside their parent's <Outlet />"],
          },
          { name: 'Index routes', interest_type: 'concept', references: ['An index route renders at its parent\'s own path'] },
        ],
      },
      {
        name: 'Matching paths',
        interest_type: 'method',
        subbranches: [
          {
            name: 'Patterns become regular expressions',
            interest_type: 'method',
            references: ['"/spaces/:id" compiles to ^\\/spaces\\/([^\\/]+)$', 'A Windows path such as C:\\routes\\index is not split at its backslashes'],
          },
          { name: 'Ranking', interest_type: 'insight', references: ['Static segments outrank parameters, which outrank "*"'] },
        ],
      },
      {
        name: 'Untrusted parameters',
        interest_type: 'insight',
        subbranches: [
          {
            name: 'A parameter is text, never markup',
            interest_type: 'insight',
            references: ['A title like <img src=x onerror="window.__labelRan=true"> must be shown as typed', 'Decode a parameter once, then escape it where it is shown'],
          },
        ],
      },
      {
        name: 'Navigation',
        interest_type: 'concept',
        subbranches: [
          { name: 'History entries', interest_type: 'concept', references: ['push adds an entry; replace swaps the current one'] },
          { name: 'Links outside the app', interest_type: 'analogy', references: ['An absolute address leaves the router alone'] },
        ],
      },
    ],
  },
};

// Ten of each kind fill five pages of the questions document.
const situations = [
  'a path ends with a trailing slash',
  'two routes match the same path equally well',
  'a parameter holds an encoded slash such as %2F',
  'the user presses Back right after a redirect',
  'a lazily loaded route fails to fetch its code',
  'a route is nested three levels deep with an index at each level',
  'the base path of the application changes while it runs',
  'a link points at an address outside the application',
  'a guard redirects while the data of the page still loads',
  'a required parameter is missing from the address',
];

const categories: [keyof AnalysisRecord['questions'], (situation: string) => string, string][] = [
  ['bigQuestions', (s) => `How should the router behave when ${s}?`, 'The notes build their whole design around this case.'],
  ['supportingQuestions', (s) => `Which part of tiny-router decides what happens when ${s}?`, 'Knowing the owner of the rule makes it testable.'],
  ['followUpQuestions', (s) => `Would the answer change with rendering on the server when ${s}?`, 'The notes only cover the browser.'],
  ['missingQuestions', (s) => `What does the user see when ${s}, which the notes leave out?`, 'No example in the notes shows it.'],
  ['confusions', (s) => `The notes give two readings of what happens when ${s}: which one holds?`, 'Two sections of the notes disagree here.'],
];

const questions: AnalysisRecord['questions'] = Object.fromEntries(
  categories.map(([key, ask, reasoning]) => [
    key,
    situations.map((situation, i) => ({
      id: `q-router-${key}-${i}`,
      text: ask(situation),
      // Every third question points at a section of the notes; the others carry only the reasoning.
      timestamp: i % 3 === 0 ? `section ${i + 1}` : '',
      reasoning,
    })),
  ]),
);

export const routerNotesAnalysis: AnalysisRecord = { analysis, questions, causal: {} };

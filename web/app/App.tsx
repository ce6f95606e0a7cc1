import { ThemeProvider } from '@mui/material/styles';
import type { Store } from '@reduxjs/toolkit';
import { useEffect, useState } from 'react';
import { Toaster } from 'react-hot-toast';
import { Provider } from 'react-redux';
import { RouterProvider, type createBrowserRouter } from 'react-router';
import { AuthProvider } from '../foundation/auth';
import { BugReportModal } from '../foundation/bugReport';
import { settings } from '../foundation/config';
import { HeaderSlotsProvider, type HeaderSlots } from '../foundation/layout';
import type { FoundationState } from '../foundation/store';
import { startSupportWidget } from '../foundation/support';
import { appTheme } from './theme';

type AppRouter = ReturnType<typeof createBrowserRouter>;

export const TOAST_DURATION_MS = 3000;

// Long texts without blanks (a pasted link, a long space name) wrap rather
// than stretch the toast past the window.
const TOAST_STYLE = {
  background: '#333',
  color: '#fff',
  maxWidth: 'min(350px, calc(100vw - 32px))',
  overflowWrap: 'anywhere',
} as const;

export interface AppProps {
  store: Store<FoundationState>;
  router: AppRouter;
  headerSlots: Partial<HeaderSlots>;
}

/**
 * The root component. The toaster and the bug-report dialog sit inside the
 * store but beside sign-in, theme and router, so they need none of them.
 */
export function App({ store, router, headerSlots }: AppProps) {
  const [bugReportOpen, setBugReportOpen] = useState(false);

  useEffect(() => {
    startSupportWidget();
  }, []);

  useEffect(() => {
    const openBugReport = (event: KeyboardEvent) => {
      if (event.ctrlKey && event.key === 'b') {
        event.preventDefault();
        setBugReportOpen(true);
      }
    };
    window.addEventListener('keydown', openBugReport);
    return () => window.removeEventListener('keydown', openBugReport);
  }, []);

  return (
    <Provider store={store}>
      <AuthProvider projectId={settings.signInProjectId}>
        <ThemeProvider theme={appTheme}>
          <HeaderSlotsProvider slots={headerSlots}>
            <RouterProvider router={router} />
          </HeaderSlotsProvider>
        </ThemeProvider>
      </AuthProvider>
      <Toaster
        position="top-right"
        toastOptions={{ duration: TOAST_DURATION_MS, style: TOAST_STYLE }}
      />
      <BugReportModal isOpen={bugReportOpen} onClose={() => setBugReportOpen(false)} />
    </Provider>
  );
}
